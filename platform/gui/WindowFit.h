#pragma once

class QWidget;

// The sizes of the layouts were made for a 16-pixel font; this platform's font has taller lines.
// The window keeps at least the size it was designed at and grows to what its layout needs, now and
// each time it is shown (a caller may have filled it with longer texts); a window of fixed size
// stays fixed, at the larger size. Its least size is never below what its layout needs.
void fitToContent(QWidget *window);
