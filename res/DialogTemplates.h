#pragma once
// Dialog templates 100 (About), 130 (simple input) and 132 (advanced input). The lookup,
// LoadDialogTemplate, is declared with the template types in framework/DialogTemplate.h.

#include "framework/DialogTemplate.h"
