#pragma once

// Keeps a spin box's value from changing under a wheel that only meant to scroll what holds it:
// the box takes the wheel once it has the focus, and passes it on to its parents before.

class QAbstractSpinBox;

namespace explorer {

// Guards box, for as long as it lives.
void guardFromWheel(QAbstractSpinBox *box);

} // namespace explorer
