#pragma once
// Internal to framework/: the keys of a scroll view. The arrows and Page Up / Page Down are
// Qt's own (a line and a page of the bars); Home and End go to the top and the bottom.

class QAbstractScrollArea;

// Gives the area keyboard focus (click or Tab) and the Home and End keys.
void AddScrollKeys(QAbstractScrollArea& area);
