#pragma once

// The question asked before a profile is made when the profile folder is not
// writable.

class QWidget;

// 0 when the profile folder of the settings' storage location may be
// written, or when the user chose to go on without a profile; -1 when the
// user declined (No, or Escape).
int CheckProfilePermissions(QWidget *parent);
