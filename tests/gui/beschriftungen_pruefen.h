// A check for any window of the program: every shown caption (labels, frames, check boxes,
// option buttons, push buttons, the entries of drop-down lists) measured with the font it is
// drawn in, and the controls that lie over its text. Call it on a window in the state to check
// (both languages, each panel).
#pragma once

#include <QStringList>
#include <string>
#include <vector>

class QWidget;

namespace kelo::test {

// One line per defect, empty when every caption of `fenster` that is shown can be read whole:
//  - its text runs past its control or past a frame or window that holds it (clipped); for a
//    label, the pixels its text inks as drawn count, so rows below the baseline and the
//    indent a framed label keeps are measured too, and a framed label that wraps its caption
//    keeps one blank row and column inside its border;
//  - a sibling control draws into the text, or a frame's own child into the frame's caption
//    (covered); lines, pictures and labels count only with the pixels they draw, opaque
//    controls with their whole rectangle;
//  - its text runs into the caption or the clearly drawn border of the frame that holds it;
//  - a text printed on a picture runs past the picture's drawing area;
//  - an entry of a drop-down list is wider than the field that shows the chosen entry.
// A pixel counts as drawn when it differs clearly from the ground (the style's faint frame
// lines do not).
// Controls named in `ausgenommen` are neither checked nor counted as covering.
std::vector<std::string> beschriftungsMaengel(QWidget* fenster, const QStringList& ausgenommen = {});

}  // namespace kelo::test
