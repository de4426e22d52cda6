/*
 * Keeps the open channels in one table, indexed by channel type, and applies the calls that
 * concern them all. Open builds a channel, lets it prepare and puts it in its slot only if it is
 * available; Close empties the slot again. The active channel is just a name in the preferences
 * and need not be open.
 */
#include <array>

#include "net/sign_in/channel.h"
#include "net/sign_in/channel_apple.h"
#include "net/sign_in/channel_facebook.h"
#include "net/sign_in/channel_temp.h"
#include "platform/engine/storage/preferences.h"
#include "platform/runtime/utf8.h"

using namespace Engine;

namespace SNS {

namespace {

constexpr const char* ACTIVE_CHANNEL_KEY = "sns.channel.active";

/// By the number of the channel type. Callers walk a copy, since a login's receiver may open and close channels.
using Slots = std::array<Shared<Channel>, 8>;

Slots& OpenChannels() {
    static Slots channels;
    return channels;
}

Shared<Channel>& SlotOf(ChannelType channelType) {
    // A number beyond the table makes this throw. GetChannel checks the range first, and Open gets
    // here only for a type that NewChannel knows.
    return OpenChannels().at(static_cast<size_t>(channelType));
}

Shared<Channel> NewChannel(ChannelType channelType) {
    switch (channelType) {
        case ChannelType::None: return MakeShared<Channel_Temp>();
        case ChannelType::Apple: return MakeShared<Channel_Apple>();
        case ChannelType::Facebook: return MakeShared<Channel_Facebook>();
    }
    return nullptr;
}

template <class Visit>
void ForEachChannel(Visit visit) {
    // The copy holds each channel alive while it is visited. One opened during the walk is not
    // visited.
    for (const Shared<Channel>& channel : Slots(OpenChannels())) {
        if (channel) visit(*channel);
    }
}

std::string StoredName(ChannelType channelType) {
    return Utf8::ToLower(ToText(channelType));
}

}  // namespace

Shared<Channel> Channel::Open(ChannelType channelType, const Value& configure) {
    Close(channelType);

    const Shared<Channel> channel = NewChannel(channelType);
    if (!channel) return nullptr;

    channel->channelType_ = channelType;
    channel->OnOpen(configure);
    if (!channel->IsAvailable()) return nullptr;

    return SlotOf(channelType) = channel;
}

void Channel::Close(ChannelType channelType) {
    const Shared<Channel> channel = GetChannel(channelType);
    if (!channel || !channel->IsAvailable()) return;

    // The slot is emptied and the channel made unavailable before Stop calls the receiver, which
    // can then open a new channel of the same type without losing it here.
    SlotOf(channelType) = nullptr;
    channel->available_ = false;
    channel->Stop(LoginStatus::Cancelled);
    channel->OnClose();
}

void Channel::CloseAll() {
    ForEachChannel([](Channel& channel) {
        channel.Stop(LoginStatus::Cancelled);
        channel.OnClose();
        channel.available_ = false;
        SlotOf(channel.channelType_) = nullptr;
    });
}

Shared<Channel> Channel::GetChannel(ChannelType channelType) {
    // May return a channel whose service is unavailable; GetChannels leaves those out.
    return static_cast<size_t>(channelType) < OpenChannels().size() ? SlotOf(channelType) : nullptr;
}

std::vector<Shared<Channel>> Channel::GetChannels() {
    std::vector<Shared<Channel>> channels;
    for (const Shared<Channel>& channel : OpenChannels()) {
        if (channel && channel->IsAvailable()) channels.push_back(channel);
    }
    return channels;
}

void Channel::StopAll(LoginStatus loginStatus) {
    ForEachChannel([loginStatus](Channel& channel) { channel.Stop(loginStatus); });
}

void Channel::LogoutAll() {
    ForEachChannel([](Channel& channel) { channel.Logout(); });
}

void Channel::UpdateAll() {
    ForEachChannel([](Channel& channel) { channel.Update(); });
}

std::span<const ChannelType> Channel::GetChannelTypes() {
    // The guest channel is not listed, so None from the searches below can mean the guest as well
    // as nothing found.
    static constexpr std::array ORDER{ChannelType::Apple, ChannelType::Facebook};
    return ORDER;
}

ChannelType Channel::FindLoggedInChannel(std::span<const ChannelType> order) {
    // Only open channels count, and the first match wins: with both logged in, the default order
    // gives Apple.
    for (const ChannelType channelType : order) {
        const Shared<Channel> channel = GetChannel(channelType);
        if (channel && channel->IsLoggedIn()) return channelType;
    }
    return ChannelType::None;
}

void Channel::SetActiveChannel(ChannelType channelType) {
    Preferences::SetString(ACTIVE_CHANNEL_KEY, StoredName(channelType));
}

ChannelType Channel::GetActiveChannel() {
    // Both sides are lowered, so the case of the stored name does not matter.
    const std::string name = Utf8::ToLower(Preferences::GetString(ACTIVE_CHANNEL_KEY));
    for (const ChannelType channelType : GetChannelTypes()) {
        if (name == StoredName(channelType)) return channelType;
    }
    return ChannelType::None;
}

}  // namespace SNS
