/*
 * Applies a rectangle to a pair of mask sets, changing both or neither.
 */
#include "dialogs/mask/mask_draft.h"

namespace lumora {

bool MaskDraft::Edit(bool inRecoverable, RegionEdit edit, const Rect& rect) {
    constexpr size_t kMaxRects = 249;
    modified = regionsChanged = true;

    Region& target = inRecoverable ? recoverable : unrecoverable;
    Region& other = inRecoverable ? unrecoverable : recoverable;
    // Copies take the change first, because cutting can raise the count: a hole inside one
    // rectangle leaves four around it. Only when both results fit are they moved into place.
    Region newTarget = target;
    Region newOther = other;
    const Region shape(rect);
    if (edit == RegionEdit::Add) {
        newTarget.Add(shape);
        newOther.Subtract(shape);
    } else {
        newTarget.Subtract(shape);
    }
    if (newTarget.Rects().size() > kMaxRects || newOther.Rects().size() > kMaxRects) return false;

    target = std::move(newTarget);
    other = std::move(newOther);
    return true;
}

}  // namespace lumora
