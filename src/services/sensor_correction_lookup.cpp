/*
 * Reports that no matrix is stored and hands back an identity.
 */
#include "services/sensor_correction_lookup.h"

int GetMatrixForCurrentDisplayAndSensor(double *matrix, int &count)
{
    // Elements 0, 4 and 8 form the diagonal.
    for (int i = 0; i < 9; ++i)
        matrix[i] = i % 4 == 0 ? 1.0 : 0.0;
    count = 0;
    return -1;
}
