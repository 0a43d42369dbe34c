#pragma once

class QPainter;
class QStyleOptionViewItem;

// A list cell that holds one line of text and nothing else, painted with one text layout where the
// style lays the text out about five times (to place the check, the icon and the text, then to
// elide and draw it). It paints what the style paints: the style's own panel (selection, hover),
// the text in the style's pen and place, and the style's focus frame.

// Whether the cell, its option already filled from the model, can take the short way. Anything
// else (an icon, a check box, wrapped or several lines, an editor, a style sheet, right to left)
// goes through the style.
bool isPlainCell(const QStyleOptionViewItem &option);

void paintPlainCell(QPainter *painter, const QStyleOptionViewItem &option);
