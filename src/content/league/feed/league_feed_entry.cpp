/*
 * Turns a stored feed record into what the feed shows: its kind, its age and its finished text.
 * LeagueFeed::Create is the gate, since it looks the record's user up in the current league; that
 * group must therefore be set before feeds are built. The constructor then finds the sheet row by
 * feed id. Message gets its format through that row, or through the notice id when there is no
 * row, and fills it in only for activity lines.
 */
#include "content/composers/composer.h"
#include "content/league/feed/league_feed.h"
#include "content/league/league.h"
#include "content/settings/config.h"
#include "content/settings/locale.h"
#include "foundation/models/model.h"
#include "foundation/time/time_extension.h"
#include "net/status/net_time.h"
#include "toolkit/engine/ui_extension.h"

namespace Program::Model::Service::Content {

using Engine::Shared;

namespace {

constexpr int64_t CONFIG_NAME_COLOR = 2000701;

std::string ToColorText(const std::string& colorCode, const std::string& text) {
    return Engine::Format("<color={0}>{1}</color>", colorCode, text);
}

/// Follows each '<' with a control character, which is never drawn and keeps it from opening a tag.
std::string EscapeTags(std::string_view text) {
    // Works byte by byte: "a<b" becomes 'a', '<', 0x1f, 'b'.
    constexpr char UNIT_SEPARATOR = '\x1f';

    std::string escaped;
    for (const char character : text) {
        escaped += character;
        if (character == '<') escaped += UNIT_SEPARATOR;
    }
    return escaped;
}

std::string GetComposerNameWithHtmlColorFormat(int64_t composerId) {
    const auto composer = Composer::Get(composerId);
    if (!composer) return {};
    return ToColorText(Ext::Quelt3D::UI::UIExtension::ToRichTextHexColorCode(composer->Color()), composer->Name());
}

}  // namespace

// The id is kept beside the row because the row may be null, and MessageLocaleCode then chooses by
// id.
LeagueFeed::LeagueFeedAssetModel::LeagueFeedAssetModel(int64_t feedId)
    : feedId_(feedId), data_(MVC::Model<int64_t, Domain::Asset::LeagueFeedData>::Get(feedId)) {}

int64_t LeagueFeed::LeagueFeedAssetModel::MessageLocaleCode() const {
    if (data_) return data_->message;

    switch (feedId_) {
        case FireceGameNoticeId: return LocaleCode::LEAGUE_FEED_NOTICE_FIRECEGAME;
        case DemotionWaringNoticeId: return LocaleCode::LEAGUE_FEED_NOTICE_DEMOTIONWARNING;
        case TimeLimitNoticeId: return LocaleCode::LEAGUE_FEED_NOTICE_TIMELIMIT;
        default: return LocaleCode::LEAGUE_FEED_NOTICE_DEFAULT;
    }
}

bool LeagueFeed::IsNoticeFeed(int64_t objectId) {
    return objectId == DefaultNoticeId || objectId == FireceGameNoticeId || objectId == DemotionWaringNoticeId ||
           objectId == TimeLimitNoticeId;
}

Shared<LeagueFeed> LeagueFeed::Create(const Entity& entity) {
    const auto league = League::CurrentLeague();
    // The null test has to come first, as both this line and the constructor read through the
    // entity.
    if (!entity || !league || !league->GetUser(entity->userObjectId)) return nullptr;
    return Engine::MakeShared<LeagueFeed>(entity);
}

// Members are initialised in the order of their declaration, so assetModel_ has to be declared
// before entityModel_, whose initialiser moves the entity away, and createdAt_ after it.
LeagueFeed::LeagueFeed(Entity entity)
    : assetModel_(entity->feedId),
      entityModel_(std::move(entity)),
      createdAt_(Ext::TimeExtension::MsToDateTime(entityModel_->createdAt)) {}

std::optional<LeagueFeed::NoticeType> LeagueFeed::GetNoticeType() const {
    if (!IsNotice()) return {};

    // A notice that comes back from the store holds its id in place of its kind.
    switch (*entityModel_->noticeType) {
        case DefaultNoticeId: return NoticeType::Default;
        case FireceGameNoticeId: return NoticeType::FireceGame;
        case DemotionWaringNoticeId: return NoticeType::DemotionWaring;
        case TimeLimitNoticeId: return NoticeType::TimeLimit;
        // A notice fresh from NoticeFactory::Create holds the enum value itself, so it is cast
        // back. This works only while no enum value equals one of the notice ids above.
        default: return static_cast<NoticeType>(*entityModel_->noticeType);
    }
}

// Can be slightly negative: NoticeFactory adds its infortance_ milliseconds to the time, which may
// date a new notice ahead of the clock.
Engine::TimeSpan LeagueFeed::TimeAgo() const {
    return NetTime::Time() - createdAt_;
}

std::string LeagueFeed::Message() const {
    const std::string format = Locale::Get(assetModel_.MessageLocaleCode());
    return IsNotice() ? format : ToActiveLogMessage(format, entityModel_->args);
}

// The first argument is a composer id. Without arguments, or with an unknown composer, that part
// of the text is empty and the rest still appears.
std::string LeagueFeed::ToActiveLogMessage(const std::string& format, const std::vector<int64_t>& args) const {
    const std::string composer = args.empty() ? "" : GetComposerNameWithHtmlColorFormat(args.front());
    // The order is fixed by the locale texts: {0} is the user, {1} the composer and {2} the value
    // of the sheet row.
    return Engine::Format(format, GetUserNameWithColor(), composer, assetModel_.Value());
}

std::string LeagueFeed::GetUserNameWithColor() const {
    // The name is escaped before it is wrapped; the other way round, the colour tag itself would
    // be broken and drawn as text.
    return ToColorText(Config::GetString(CONFIG_NAME_COLOR, "#ffff00"), EscapeTags(GetUserName(Owner())));
}

}  // namespace Program::Model::Service::Content
