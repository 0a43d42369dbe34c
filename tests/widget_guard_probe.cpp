// Built with the logic library's include rules; must not compile.
#include <QtWidgets/QPushButton>
