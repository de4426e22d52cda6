/*
 * Shows the first icons of a row, directly or through a box that also realigns them.
 */
#include "screens/labels/grade_label.h"

#include "toolkit/layout/rect_box.h"

namespace Program::View::Common {

void GradeLabel::SetCount(int count) {
    if (!rectBox) {
        for (int index = 0; index < Count(); ++index) icons[index]->SetVisible(index < count);
        return;
    }

    // Hiding everything first clears the icons left over from a higher count.
    rectBox->SetElemStateAll(false);
    rectBox->SetElemStateRange(0, count, true);
    rectBox->UpdateAlignment();
}

}  // namespace Program::View::Common
