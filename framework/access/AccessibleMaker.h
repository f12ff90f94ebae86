#pragma once
// Lets the owner of a widget decide what assistive technology reads for it: the owner's maker
// builds the widget's accessible interface whenever Qt asks for one.

#include <functional>

class QAccessibleInterface;
class QWidget;

// Makes the interface for the widget, or returns nullptr to leave the widget Qt's own.
using AccessibleMaker = std::function<QAccessibleInterface*(QWidget* widget)>;

// From now on the maker answers for the widget, until it is unbound or the widget is gone.
void BindAccessibleMaker(QWidget& widget, AccessibleMaker maker);
void UnbindAccessibleMaker(QWidget& widget);
