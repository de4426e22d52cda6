/*
 * Runs one Apple sign-in at a time as a coroutine that polls a shared Flow once per frame. Signin
 * registers the flow in Running(), and OnAuthorize opens the page and waits for an answer or a
 * stop; a quick sign-in goes straight to OnVerify. Answers come from outside the coroutine through
 * OnContinueAuthorize, which takes them only while a state value is set and matches. Clear drops
 * the registration without stopping the coroutine, so both waits compare their own flow with
 * Running() to notice that they were abandoned.
 */
#include "net/sign_in/apple_rest_api.h"

#include <array>
#include <random>

#include "core/web_view/web_view_helper.h"
#include "net/sign_in/apple_token_endpoint.h"
#include "net/sign_in/channel.h"
#include "net/sign_in/jwt.h"
#include "platform/engine/web/address.h"
#include "platform/engine/web/web_request.h"
#include "platform/runtime/utf8.h"
#include "platform/services/apple_sign_in.h"
#include "platform/services/browser.h"

using namespace Engine;

namespace SNS {

namespace {

using Status = AppleRestAPI::Status;

constexpr float WEB_VIEW_SHOW_SECONDS = 0.4f;

/// One sign-in. Its task and its web view keep it, so that an abandoned one cannot touch its successor.
struct Flow {
    // A non-empty error overrules the other two texts.
    struct Answer {
        std::string idTokenRaw, authCode, error;
    };

    std::string redirectUrl;
    std::string sessionForAuthentication;  ///< Set while the answer is awaited.
    std::optional<Answer> answer;
    std::optional<AppleOutcome> stoppedWith;  ///< Set by the web view.
    AppleOutcome outcome;
};

// Null while no sign-in runs. A flow counts as abandoned as soon as this no longer points to it.
Shared<Flow>& Running() {
    static Shared<Flow> flow;
    return flow;
}

/// The state value is all that ties an answer to this sign-in, so it must not be guessable.
std::string NewSession() {
    std::random_device entropy;
    std::array<uint8_t, 16> bytes;
    // The cast keeps 8 bits of each draw, so the value is built from 16 x 8 = 128 bits.
    for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(entropy());
    // The URL-safe alphabet is needed because ShowPage puts the value into the address without
    // escaping it.
    return Channel::ToBase64SafeUrlString(bytes);
}

std::optional<AppleOutcome> CheckArguments(const std::string& clientId, const std::string& redirectUrl) {
    if (clientId.empty()) return AppleOutcome{Status::InvalidArgument, "invalid clientId"};
    if (redirectUrl.empty()) return AppleOutcome{Status::InvalidArgument, "invalid redirectUrl"};
    if (Address::Scheme(redirectUrl).empty()) {
        return AppleOutcome{Status::InvalidArgument,
                            Format("redirectUrl:{0}, excepttion:{1}", redirectUrl, ClassName<ArgumentError>())};
    }
    return std::nullopt;
}

/// The values are not decoded.
AppleRestAPI::Query FragmentPairs(std::string_view address) {
    AppleRestAPI::Query pairs;
    const size_t mark = address.find('#');
    if (mark == std::string_view::npos) return pairs;

    for (const std::string_view pair : Utf8::Split(address.substr(mark + 1), "&")) {
        // Only the first equals sign splits, so "id_token=ab==" gives "ab==". A part without one
        // is skipped, and a repeated key keeps its last value.
        const size_t sign = pair.find('=');
        if (sign != std::string_view::npos) pairs[std::string(pair.substr(0, sign))] = pair.substr(sign + 1);
    }
    return pairs;
}

void ListenTo(const Ref<WebView>& view, const Shared<Flow>& flow) {
    const auto stop = [flow](AppleOutcome outcome) {
        // The first stop wins, so closing the view after a page error still reports the error.
        if (!flow->stoppedWith) flow->stoppedWith = std::move(outcome);
    };

    view->onPageFinished.Add(
        [view, flow](int, const std::string&) { view->ReportScheme(Address::Scheme(flow->redirectUrl)); });

    view->onMessage.Add([view, flow, stop](const std::string& address) {
        if (!address.starts_with(flow->redirectUrl)) return view->Load(address);
        // A repeated redirect after an accepted answer is refused too, but OutcomeOfPage prefers
        // the stored answer to this stop.
        if (!AppleRestAPI::OnContinueAuthorizeWithQuery(FragmentPairs(address))) {
            stop({Status::Failed, "invalid session"});
        }
    });

    view->onPageError.Add(
        [stop](int code, const std::string&) { stop(AppleOutcome::HttpFailure(code, ToText(code))); });

    view->shouldClose = [stop] {
        stop({Status::Cancelled, "cancelled"});
        return true;
    };
}

void ShowPage(const Shared<Flow>& flow, const std::string& clientId, bool useWebView) {
    const std::string address = Format(
        "{0}?client_id={1}&redirect_uri={2}&response_type=code%20id_token&response_mode=fragment&state={3}",
        AppleSignIn::AUTHORISE_ADDRESS, clientId, Address::Escape(flow->redirectUrl), flow->sessionForAuthentication);

    const Ref<WebView> view = useWebView ? Web::WebViewHelper::Open(AppleRestAPI::WEBVIEW_TASKNAME) : nullptr;
    // With the system's browser nothing sets `stoppedWith`, so the flow waits until an answer is
    // accepted or it loses its registration.
    if (!view) {
        Browser::Open(address);
        return;
    }

    view->SetToolbarShown(true);
    // The listeners are added before the first load, so that none of its events is missed.
    ListenTo(view, flow);
    view->Load(address);
    view->Show(false, WebView::Edge::None, WEB_VIEW_SHOW_SECONDS);
}

/// Empty when the token names nobody.
std::string SubjectOf(const JWT& idToken) {
    try {
        return idToken ? idToken.Claim("sub") : std::string();
    } catch (const Error&) {
        return {};
    }
}

AppleOutcome Evaluate(const Flow::Answer& answer) {
    if (!answer.error.empty()) return {Status::Failed, answer.error};

    const JWT idToken = JWT::Parse(answer.idTokenRaw);
    const auto token = LoginToken::Create(ChannelType::Apple, SubjectOf(idToken), {idToken.ToString(), answer.authCode},
                                          AppleToken::TYPE, true);
    if (!token) return {Status::InvalidIdToken, "invalid id token"};
    return {Status::Ok, "", token};
}

/// Nothing while the page is still being answered.
std::optional<AppleOutcome> OutcomeOfPage(const Shared<Flow>& flow) {
    // Comes first, so that even a stored answer is dropped once the flow is abandoned.
    if (flow != Running()) return AppleOutcome{Status::Cancelled, "process closed"};
    return flow->answer ? Evaluate(*flow->answer) : flow->stoppedWith;
}

Routine OnAuthorize(Shared<Flow> flow, std::string clientId, bool useWebView) {
    std::optional<AppleOutcome> outcome = CheckArguments(clientId, flow->redirectUrl);
    if (!outcome) {
        flow->sessionForAuthentication = NewSession();
        ShowPage(flow, clientId, useWebView);
    }

    // Invalid arguments have already set the outcome, so in that case no page opens and no frame
    // passes.
    while (!outcome) {
        co_yield NextFrame{};
        outcome = OutcomeOfPage(flow);
    }
    flow->outcome = *std::move(outcome);
}

/// Leaves the flow's outcome alone when the flow is abandoned meanwhile.
Routine OnVerify(Shared<Flow> flow, AppleClientSecrets clientSecrets, Shared<LoginToken> token) {
    const auto form = AppleTokenEndpoint::MakeForm(clientSecrets, token);
    // An outcome in place of a form means that there is nothing to send, and it ends the step at
    // once.
    if (const auto* outcome = std::get_if<AppleOutcome>(&form)) {
        flow->outcome = *outcome;
        co_return;
    }

    const auto request = WebRequest::PostForm(AppleSignIn::TOKEN_ADDRESS, std::get<WebHeaders>(form));
    request->Send();
    while (!request->IsDone()) {
        co_yield NextFrame{};
        // An abandoned quick sign-in thus ends with the flow's initial Failed status and an empty
        // reason.
        if (flow != Running()) co_return;
    }
    flow->outcome = AppleTokenEndpoint::ReadReply(*token, request->Status(), request->Error(), request->Body());
}

}  // namespace

Routine AppleRestAPI::Signin(bool quick, std::string clientId, std::string redirectUrl, Receiver onDone,
                             bool useWebView, AppleClientSecrets clientSecrets) {
    // The earlier coroutine still reports to its own receiver, once it resumes and finds itself
    // unregistered.
    if (IsRun()) {
        Clear();
        co_return onDone(Status::Duplicated, "duplicated", nullptr);
    }

    // The local pointer keeps the flow alive after Clear has emptied Running().
    const auto flow = Running() = MakeShared<Flow>(Flow{.redirectUrl = redirectUrl});
    Routine step = quick ? OnVerify(flow, clientSecrets, LoginToken::CreateFromCache(ChannelType::Apple))
                         : OnAuthorize(flow, clientId, useWebView);
    while (step.Step()) co_yield step.TakeYield();

    // A fresh authorisation stands even when its verification fails.
    AppleOutcome outcome = flow->outcome;
    // A quick sign-in has been through OnVerify already, and without secrets there is nothing to
    // verify with.
    if (!quick && outcome.status == Status::Ok && clientSecrets) {
        step = OnVerify(flow, clientSecrets, outcome.token);
        while (step.Step()) co_yield step.TakeYield();
        // OnVerify overwrites the flow's outcome, which is why the page's result was copied first.
        // Success swaps in the renewed token.
        if (flow->outcome.status == Status::Ok) outcome = flow->outcome;
    }

    // Another flow may be registered by now: A runs, B clears it as a duplicate, C starts, and
    // only then A resumes; it must not clear C. Clearing before the callback lets the receiver
    // start a new sign-in without being taken for a duplicate.
    if (flow == Running()) Clear();
    onDone(outcome.status, outcome.reason, outcome.token);
}

bool AppleRestAPI::OnContinueAuthorize(const std::string& session, const std::string& idTokenRaw,
                                       const std::string& authCode, const std::string& error) {
    // The first test is needed because with nothing awaited the stored value is empty and would
    // equal an empty `session`.
    if (!IsWaitForAuthentication() || session != GetSessionForAuthentication()) return false;

    Running()->answer = {idTokenRaw, authCode, error};
    // This makes the state value good for one answer: the same redirect a second time finds
    // nothing awaited and gets false.
    Running()->sessionForAuthentication.clear();
    return true;
}

bool AppleRestAPI::OnContinueAuthorizeWithQuery(const Query& query) {
    // A missing key becomes an empty text, so an answer without "state" is refused.
    const auto value = [&](const std::string& key) { return query.contains(key) ? query.at(key) : std::string(); };
    return OnContinueAuthorize(value("state"), value("id_token"), value("code"), value("error"));
}

void AppleRestAPI::Clear() {
    Running() = nullptr;
    Web::WebViewHelper::CloseWithTaskName(WEBVIEW_TASKNAME);
}

bool AppleRestAPI::IsRun() {
    return Running() != nullptr;
}

bool AppleRestAPI::IsWaitForAuthentication() {
    return !GetSessionForAuthentication().empty();
}

std::string AppleRestAPI::GetSessionForAuthentication() {
    return IsRun() ? Running()->sessionForAuthentication : std::string();
}

}  // namespace SNS
