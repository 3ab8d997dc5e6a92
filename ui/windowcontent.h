#pragma once

// What the window shows besides the table's rows: the explanation, the credit line, and the faces,
// sizes and colours they are set in. The start-up benchmark's floor shows the same.

#include <QColor>
#include <QFont>
#include <QString>

// Liberation Sans has the metrics of Arial, which sets the explanation as compactly as the
// layout needs; Liberation Mono has those of Courier New.
inline const QString kProportionalFace = QStringLiteral("Liberation Sans");
inline const QString kFixedFace = QStringLiteral("Liberation Mono");
constexpr int kWindowFontPixels = 11;
constexpr int kPanelFontPixels = 13;
constexpr int kCreditFontPixels = 16;

inline const QColor kExplanationBackground(255, 255, 221);
inline const QColor kCreditColour(0, 0, 255);
// The contrast that the W3C's accessibility guidelines ask of body text.
constexpr double kReadableContrast = 4.5;

// Returns the explanation's lines, 35 in English, in the user's language.
QString explanationText();
// Returns the credit line: the maker, the year and the home page.
QString creditText();
// Returns the proportional face at pixelSize pixels.
QFont proportionalFont(int pixelSize);
