/*
 * Imitates an advert network that talks back to the game only through text events, sent to the
 * listeners on nodes of a given name. A load sets a flag one frame later, a showing uses the flag
 * up and opens the panel, and the player's choice there decides which event follows. Loading does
 * nothing before Initialise.
 */
#include "platform/engine/scene/node.h"
#include "platform/engine/scene/world.h"
#include "platform/services/advert_network.h"
#include "platform/services/next_frame.h"
#include "platform/services/simulated/panel.h"

namespace Engine {
namespace Simulated {
namespace {

void FindListeners(const Node& node, const std::string& name, std::vector<Ref<AdvertListener>>& found) {
    // Every node of that name counts, and the search goes on below a match.
    if (node.Name() == name) std::ranges::copy(node.GetAll<AdvertListener>(), std::back_inserter(found));
    for (const auto& child : node.Children()) FindListeners(*child, name, found);
}

const char* EventFor(Choice choice) {
    if (choice == Choice::Approve) return "REWARDAPPROVEDINFO|1|Reward";
    return choice == Choice::Cancel ? "USERCLOSEDEARLY" : "REWARDREJECTED";
}

/// Always has an advert, a frame after one is asked for. It checks no key.
class Adverts : public AdvertNetwork, public Tracked {
public:
    void SetKey(const std::string&) override {}
    void Initialise() override { initialised_ = true; }
    void SetListenerName(const std::string& nodeName) override { listenerName_ = nodeName; }
    void SetUserName(const std::string& name) override { userName_ = name; }

    void LoadRewarded() override {
        if (initialised_) CallNextFrame({this, &Adverts::FinishLoading});
    }

    bool IsRewardedReady() const override { return loaded_; }

    void ShowRewarded() override {
        // One load pays for one showing; without another load, a second call does nothing.
        if (!std::exchange(loaded_, false)) return;

        std::string detail = "A phone would play a short film now";
        detail += userName_.empty() ? "." : ", for player " + userName_ + ".";
        detail += "\nWatching it to the end earns the reward.";
        Ask({"SimulatedAdvert", "Advert", "A word from our sponsor", detail, "Watch"}, {this, &Adverts::FinishView});
        // Ask does not wait for the player, so this event is queued ahead of those from
        // FinishView.
        Send("DISPLAYEDREWARDED");
    }

private:
    void FinishLoading() {
        // Two loads asked for in one frame both end here, but only the first announces an advert.
        if (!std::exchange(loaded_, true)) Send("LOADEDREWARDED");
    }

    void FinishView(Choice choice) {
        Send(EventFor(choice));
        // Sent after the outcome for each choice, so a listener knows the result before it hears
        // that the advert has gone.
        Send("HIDDENREWARDED");
    }

    void Send(const std::string& text) const {
        // The name is copied now, but the nodes are looked up only when the event is delivered.
        CallNextFrame([text, name = listenerName_] {
            std::vector<Ref<AdvertListener>> listeners;
            for (const auto& root : World::Roots()) FindListeners(*root, name, listeners);
            // All listeners are gathered before any is called, and each is tested again, since one
            // may destroy another.
            for (const auto& listener : listeners)
                if (listener) listener->OnAdvertEvent(text);
        });
    }

    std::string listenerName_, userName_;
    bool initialised_ = false, loaded_ = false;
};

}  // namespace
}  // namespace Simulated

std::shared_ptr<AdvertNetwork> AdvertNetwork::MakeStandIn() {
    return std::make_shared<Simulated::Adverts>();
}

}  // namespace Engine
