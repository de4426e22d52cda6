/*
 * Turns the command line into Options, or into a Notice when only the help or the version was
 * asked for. Each option with a value has a reader that checks the text and stores it, and CLI11
 * calls these readers while it parses. A reader refuses a value by throwing a ValidationError,
 * which ParseCommandLine catches with the other parse errors and rethrows as one ArgumentError.
 */
#include "app/options.h"

#include <charconv>

#include <CLI/CLI.hpp>

#include "platform/engine/web/address.h"
#include "platform/runtime/error.h"
#include "platform/runtime/utf8.h"
#include "platform/services/deep_links.h"
#include "platform/services/device.h"

namespace Program {
namespace {

constexpr int smallestSide = 240, largestSide = 8192;

// The whole text must be a number within the limits: "1280" passes, while "1280px" stops before
// the end and "100" is below 240.
std::optional<int> ReadSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    const bool valid = error == std::errc() && end == text.data() + text.size();
    return valid && side >= smallestSide && side <= largestSide ? std::optional(side) : std::nullopt;
}

void ReadSize(const std::string& text, Options& options) {
    const auto sides = Engine::Utf8::Split(text, "x");
    const auto width = ReadSide(sides.front()), height = ReadSide(sides.back());
    // The count matters even when both sides are valid: "800" is its own front and back, and
    // "800x600x400" has a valid first and last part.
    if (sides.size() != 2 || !width || !height) {
        const std::string range = std::to_string(smallestSide) + " to " + std::to_string(largestSide);
        throw CLI::ValidationError("--size", "expected WxH with sides from " + range + ", not '" + text + "'");
    }
    options.width = *width;
    options.height = *height;
}

void ReadServer(std::string address, Options& options) {
    while (address.ends_with('/')) address.pop_back();
    const std::string scheme = Engine::Address::Scheme(address);
    if (scheme != "http" && scheme != "https")
        throw CLI::ValidationError("--server", "expected an http or https address, not '" + address + "'");
    options.server = std::move(address);
}

void ReadDataFolder(const std::string& folder, Options& options) {
    if (folder.empty()) throw CLI::ValidationError("--data-dir", "expected a folder");
    options.dataFolder = folder;
}

void ReadLink(const std::string& link, Options& options) {
    // The same limit holds for a link that starts the game and one that a running game is handed.
    if (link.size() > Engine::DeepLinks::LONGEST_LINK)
        throw CLI::ValidationError("the link is too long: a link holds at most " +
                                   std::to_string(Engine::DeepLinks::LONGEST_LINK / 1024) + " KiB");
    // The link is the one positional argument, so a stray word lands here too, which is why the
    // message speaks of options.
    if (Engine::Address::Scheme(link) != Engine::DeepLinks::SCHEME)
        throw CLI::ValidationError("'" + link + "' is neither an option nor a velmarto:// link");
    options.link = link;
}

}  // namespace

std::variant<Options, Notice> ParseCommandLine(int argc, const char* const* argv) {
    Options options;
    CLI::App command("Velmarto, a piano rhythm game.", "velmarto");
    // Gives each reader the same shape: it receives the raw text and writes to the local options,
    // which outlive the parse.
    const auto add = [&](const char* name, const char* form, auto read, const char* help) {
        const auto take = [&options, read](const std::string& text) { read(text, options); };
        command.add_option_function<std::string>(name, take, help)->type_name(form);
    };

    command.set_version_flag("--version", "Velmarto " + Engine::Device::AppVersion(), "Print the version and exit");
    add("--data-dir", "DIR", ReadDataFolder, "Keep all data under DIR instead of the XDG folders");
    add("--size", "WxH", ReadSize, "The screen's size in pixels (default 1280x720)");
    command.add_flag("--fullscreen", options.fullscreen, "Fill the display");
    add("--server", "URL", ReadServer, "Play on this server instead of the local one");
    add("link", "URL", ReadLink, "A velmarto:// link to hand to the game");

    try {
        command.parse(argc, argv);
        // The fields that no option touched keep the defaults of Options.
        return options;
    } catch (const CLI::CallForHelp&) {
        return Notice{std::string(Engine::Utf8::Trim(command.help()))};
    } catch (const CLI::CallForVersion& version) {
        return Notice{version.what()};
    } catch (const CLI::ParseError& error) {
        throw Engine::ArgumentError(std::string(error.what()) + " (try --help)");
    }
}

}  // namespace Program
