/*
 * Adds up the piano options of one kind at the item's level.
 */
#include "flow/ingame/piano_bonus.h"

#include "content/piano/piano.h"
#include "content/piano/piano_item.h"

namespace Program::Presents::Helper {

using namespace Model::Service::Content;

int PianoBonus(const Engine::Shared<PianoItem>& item, Piano::AdvantageType type) {
    if (!item || !item->GetPiano()) return 0;

    int sum = 0;
    for (int index = 0; index < item->GetPiano()->GetOptionCount(); ++index) {
        const auto option = item->GetPiano()->GetOption(index);
        // Values of 3, -2 and 4 come to 7, because the negative one is raised to 0 first.
        if (option->Type() == type) sum += std::max(option->GetValue(item->Level()), 0);
    }
    return sum;
}

}  // namespace Program::Presents::Helper
