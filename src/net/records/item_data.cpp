/*
 * Binds item rows to their JSON keys and unpacks an item's options, which arrive as JSON inside a
 * string.
 */
#include "net/records/item_data.h"

#include "platform/runtime/json.h"

namespace Program::Model::Domain::Asset {

void ItemData::JsonFields(Engine::JsonTable& table) {
    AssetData::JsonFields(table);
    table("n", name);
    table("ct", category);
    table.Setter<std::string>("o", [this](const std::string& text) { SetOpt(text); });
}

void ItemData::SetOpt(const std::string& text) {
    // Clearing first means that no old options survive an empty or unparsable text. The text
    // "[5,10]" gives two options: GetOption(1) is 10 and GetOption(2) is null.
    options.clear();
    if (!text.empty()) options = Engine::ParseJson<std::vector<Engine::Json>>(text);
}

Engine::Json ItemData::GetOption(int index) const {
    return index >= 0 && index < OptionCount() ? options[index] : Engine::Json();
}

void IngameItemData::JsonFields(Engine::JsonTable& table) {
    AssetData::JsonFields(table);
    table("ty", type);
    table("v", value);
}

}  // namespace Program::Model::Domain::Asset
