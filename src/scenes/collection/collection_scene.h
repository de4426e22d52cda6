#pragma once

namespace Program {

void RegisterCollectionScene();

}  // namespace Program
