// The drawing routines of the energy-flow diagrams: they carry out on a picture box what the
// core's diagram gives (bends, boxes, arrows, bands, lines) and place its texts by their
// measured widths.
#pragma once

#include "core/model.h"
#include "core/sankey.h"

class QWidget;

namespace kelo {

class PictureBox;

// Clears the picture and draws the diagram: solid fill in the band colour, every step in its
// order, the texts in the picture's font and text colour without a background.
void sankeyMalen(PictureBox& pic, const SankeyBild& bild);

// The heating diagram on the picture `Sankey` of the energy-flow window `frm`.
void SankeyHeizenZeichnen(QWidget* frm, const Model& m);
// The cooling diagram on the picture `Sankey_Kühlen` of `frm`.
void SankeyKuehlenZeichnen(QWidget* frm, const Model& m);

}  // namespace kelo
