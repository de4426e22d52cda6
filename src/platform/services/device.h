#pragma once

#include <string>

namespace Engine {

/// The desktop as the phone that the game expects.
namespace Device {

enum class Orientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };
enum class SleepTimeout { SystemSetting = -2, Never = -1 };

/// The user's language as a lower-case ISO 639 code; "en" when the locale names none.
std::string Language();
/// The user's region as an upper-case ISO 3166 code; empty when the locale names none.
std::string Region();

/// Random, and the same for as long as the data folder lasts. It says nothing about the machine.
std::string Id();
std::string Model();
std::string OperatingSystem();
int MemoryMegabytes();
/// Whether an interface other than loopback is up. The local server needs none.
bool IsNetworkReachable();

/// `Never` holds the desktop's screen saver off.
SleepTimeout GetSleepTimeout();
void SetSleepTimeout(SleepTimeout timeout);

/// A window does not turn: these keep what they are given. The game starts in LandscapeLeft, with both landscapes
/// allowed and the system's auto-rotate switch on.
Orientation GetOrientation();
void SetOrientation(Orientation orientation);
bool MayRotateTo(Orientation orientation);
void SetMayRotateTo(Orientation orientation, bool allowed);
bool IsAutoRotateSwitchOn();
void SetAutoRotateSwitch(bool on);

/// "major.minor.patch"
std::string AppVersion();
std::string AppIdentifier();

/// Asks the frame loop to end after this frame.
void Quit();

}  // namespace Device

/// A random text of `bytes` * 2 hexadecimal digits, fit for identifiers that must not be guessed.
std::string RandomHex(int bytes);

}  // namespace Engine
