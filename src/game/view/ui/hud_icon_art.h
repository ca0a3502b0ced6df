#pragma once
// The art of the puzzle's interface icons: the four items and the settings
// gear, painted in white and light grey on a transparent square (the disc
// under them gives the colour). Shapes are kept bold so that they still
// read at a third of the button's size in canvas units.
#include "game/model/item/item_type.h"
#include "ui/icon_canvas.h"

namespace zorbel {

void PaintHammerIcon(ui::IconCanvas& canvas);
void PaintHeartIcon(ui::IconCanvas& canvas);
// Two balls changing places along two curved arrows.
void PaintChangeIcon(ui::IconCanvas& canvas);
// Three blades round a hub.
void PaintFanIcon(ui::IconCanvas& canvas);
void PaintSettingsIcon(ui::IconCanvas& canvas);

using IconPainter = void (*)(ui::IconCanvas&);
IconPainter ItemIconPainter(ItemType type);

}  // namespace zorbel
