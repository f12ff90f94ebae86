#pragma once
// Internal to framework/: binds a view's widget to the accessible interface the view makes
// (CView::CreateAccessibleInterface), and lets go of it again.

class CView;
class QWidget;

void BindAccessibleView(QWidget& widget, CView& view);
void UnbindAccessibleView(QWidget& widget);
