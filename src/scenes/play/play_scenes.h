#pragma once

namespace Program {

/// "Ingame", "SyncSetting" and "SyncIngame".
void RegisterPlayScenes();

}  // namespace Program
