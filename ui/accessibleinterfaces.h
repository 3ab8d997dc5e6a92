#pragma once

// Makes screen readers meet the window as a frame, where Qt would call a plain top-level widget a
// filler, and the credit line as a link named by its visible text, with a press action that
// opens the page as a click does. Installs them once, however often it is called; the window
// calls it as it is made.
void installAccessibleInterfaces();
