#pragma once

#include <string>

namespace zarn {

/// Records `error` as the library's last one and returns it.
int Fail(int error, int detail = 0);

/// Writes a line if zarn_log has asked for this level.
void Log(int level, const std::string& line);

/// A caller's text, without its final zero byte. Empty when there is none.
std::string ReadText(const char* text, int size);

}  // namespace zarn
