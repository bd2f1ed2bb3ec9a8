#pragma once

// Where a stored sensor correction matrix for the current display and sensor
// would come from. None is stored on this platform.

// Fills the nine values (row by row) with the identity and count with 0, and
// returns -1: no stored matrix. A result of 0 would mean that the nine values
// are a matrix to apply.
[[nodiscard]] int GetMatrixForCurrentDisplayAndSensor(double *matrix, int &count);
