/*
 * Binds an owned piano's entity to its Piano and to its present and next level. Both levels are
 * looked up in Reset, so once the entity's level changes, Level() and NextLevel() stay as they
 * were until Reset runs again.
 */
#include "content/piano/piano_item.h"

#include "content/piano/piano.h"
#include "content/piano/piano_level.h"
#include "platform/runtime/format.h"

namespace Program::Model::Service::Content {

void PianoItem::Reset(Engine::Shared<Domain::Entity::Piano> entity) {
    entityModel_ = std::move(entity);
    piano_ = Piano::GetPiano(entityModel_->pianoId);
    level_ = PianoLevel::GetLevel(LevelCode());
    // Widened before adding, so the sum cannot overflow an int.
    nextLevel_ = PianoLevel::GetLevel(int64_t{LevelCode()} + 1);
}

int64_t PianoItem::Code() const {
    return piano_->Code();
}

PianoItem::PianoGradeType PianoItem::NextGrade() const {
    return nextLevel_ ? CheckGrade(nextLevel_->Code()) : Grade();
}

int PianoItem::UpgradePrice() const {
    // Any amount of money would cover -1, so CanPayment asks CanUpgrade() first.
    return nextLevel_ ? nextLevel_->Price() : -1;
}

void PianoItem::Dispose() {
    piano_ = nullptr;
    entityModel_ = nullptr;
    level_ = nextLevel_ = nullptr;
}

std::string PianoItem::ToString() const {
    return Engine::ToText(entityModel_);
}

}  // namespace Program::Model::Service::Content
