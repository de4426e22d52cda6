#pragma once

namespace Program {

void RegisterResultScene();

}  // namespace Program
