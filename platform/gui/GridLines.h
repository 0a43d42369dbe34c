#pragma once

class QAbstractItemView;

// Report-style grid lines between the cells of a list. They are drawn over each cell after the
// style has painted it, so the selection highlight and the row colours stay the style's own.
void showGridLines(QAbstractItemView *view);
