#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton/singleton.h"
#include "foundation/containers/array_extension.h"
#include "foundation/time/term.h"
#include "net/cdn/www_file.h"
#include "platform/runtime/log.h"
#include "platform/runtime/ordered_map.h"

namespace Program::Model::Service::Content {

using NewsPicture = Engine::Shared<Ext::Quelt3D::Cdn::WWWFile::Path>;

/// Asks for the picture to be downloaded. Null, and no download, when the term has ended.
NewsPicture AddNewsPicture(const Ext::Term& term, const std::string& url, const std::string& dirname, int64_t code);

/// What both kinds of announcement have, and the list of each kind. Every lookup gives null for what it does not find.
template <class Item, class Row>
class NewsItem : public Core::ContentsSingleton<Item> {
public:
    using List = std::vector<Engine::Shared<Item>>;

    static int Count() { return static_cast<int>(Item::Items().map.size()); }
    static Engine::Shared<Item> GetNews(int64_t code) {
        const auto* found = Engine::FindValue(Item::Items().map, code);
        return found ? *found : nullptr;
    }

    /// In the order of the sheet's rows.
    static List Newsies() {
        List items;
        for (const auto& [code, item] : Item::Items().map) items.push_back(item);
        return items;
    }

    /// In the order of their index.
    static List OrderedNewsies() { return Item::Items().ordered; }
    static int OrderedCount() { return static_cast<int>(Item::Items().ordered.size()); }
    static Engine::Shared<Item> GetNewsAtIndex(int index) {
        return Ext::Collection::ArrayExtension::GetAtSafe(Item::Items().ordered, index);
    }

    explicit NewsItem(Engine::Shared<Row> row)
        : assetModel_(std::move(row)),
          term_(Ext::ITimingExtension::ToTerm(*assetModel_)),
          imagePath_(AddNewsPicture(term_, assetModel_->imageUrl, Item::Dirname(), Code())) {}

    const Engine::Shared<Row>& UnsafeRawAccess() const { return assetModel_; }
    int64_t Code() const { return assetModel_->code; }
    int Index() const { return assetModel_->index; }
    const Ext::Term& Term() const { return term_; }
    /// Null when it had ended before the service opened.
    const NewsPicture& ImagePath() const { return imagePath_; }
    const std::string& Link() const { return assetModel_->link; }
    bool HasLink() const { return !Link().empty(); }

    void Dispose() { assetModel_ = nullptr; }
    std::string ToString() const { return Engine::ToText(assetModel_); }

protected:
    struct Catalogue {
        Engine::OrderedMap<int64_t, Engine::Shared<Item>> map;
        List ordered;

        /// Of two rows with one code the first stays, and the second is logged under `tag`.
        void Open(const std::vector<Engine::Shared<Row>>& rows, std::string_view tag) {
            for (const auto& row : rows) {
                if (const auto* old = Engine::FindValue(map, row->code)) {
                    Engine::Log::Error(Engine::Format("{0}:DUPLICATED_CODE_EXCEPT:CODE:{1},\nMODEL:{2},\nOLD_MODEL:{3}",
                                                      tag, row->code, row, *old));
                    continue;
                }
                map[row->code] = ordered.emplace_back(Engine::MakeShared<Item>(row));
            }
            std::ranges::stable_sort(ordered, {}, [](const auto& item) { return item->Index(); });
        }

        void Close() {
            for (const auto& item : ordered) item->Dispose();
        }

        List ValidAt(Engine::DateTime time) const {
            List valid = ordered;
            std::erase_if(valid, [time](const auto& item) { return !item->IsValid(time); });
            return valid;
        }
    };

private:
    Engine::Shared<Row> assetModel_;
    Ext::Term term_;
    NewsPicture imagePath_;
};

}  // namespace Program::Model::Service::Content
