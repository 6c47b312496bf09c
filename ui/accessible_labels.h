// Labels as a screen reader hears them: a caption names its entry, a unit describes it, a status
// line says what it is even while it is empty, an announcing line is read out where the focus is.
#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace idcalc {

// The property that marks an announcing line, for the accessibility factory.
inline constexpr char kAnnouncing[] = "idcalcAnnouncing";
// The property that marks a drawing to move over (the diagram), a canvas to a screen reader.
inline constexpr char kCanvas[] = "idcalcCanvas";

// Sets a caption's text, sized to it. The caption is its entry's buddy, which Qt reads as the
// entry's accessible name; the entry's name change is announced, so a screen reader that holds the
// old name hears the new one.
void SetCaption(QLabel* caption, const QString& text);

// Sets a unit label's text, sized to it, and makes it the entry's accessible description.
void SetUnit(QLabel* unit, QWidget* entry, const QString& text);

// Sets the text of a line that shows a state or a message, selectable and so focusable: its
// accessible name is `what` and the text ("Отсчет: t = 25 °С …"), the text alone when it begins
// with `what` and a colon, or `what` alone while it is empty.
void SetStatusText(QLabel* line, const QString& what, const QString& text);

// Makes the line a notification to a screen reader, read out wherever the focus is when the line
// is announced. Before anything asks for the line's accessible interface.
void MakeAnnouncing(QLabel* line);
// Has a screen reader read the announcing line's accessible name now.
void Announce(QLabel* line);
// Shows the announcing line, read out once whether it was hidden or showing.
void ShowAnnounced(QLabel* line);

// Names the drop-down list of every combo box under `root` that a caption labels, by the caption
// without its colon, as the combo box itself is named.
void NameDropDownsByCaptions(QWidget* root);

}  // namespace idcalc
