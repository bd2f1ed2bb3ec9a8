#pragma once

// The DICOM Grayscale Standard Display Function: luminance of a JND index and back,
// and the even spread of JNDs from black to white over a number of driving levels.

class CDICOMCalc
{
public:
    // Levels run 0..levels.
    CDICOMCalc(float blackLuminance, float whiteLuminance, int levels);
    virtual ~CDICOMCalc() = default;

    // 0 for j <= 0.
    static float IndexToLum(float j);
    // 0 for a luminance <= 0.
    static float LumToIndex(float luminance);

    float GetLumAtLutOffset(int level) const;
    // 0 at level 0 to 1 at the last level; 0 beyond it.
    float GetLutIndexFloatRatio(int level) const;
    // 0 at level 0 to fullScale at the last level; 0 beyond it.
    int GetLutIndex(int level, int fullScale) const;

    float GetTotalJNDs() const { return m_totalJnds; }
    float GetAverageJNDperDDL() const { return m_jndsPerDdl; }

private:
    // L(level) - L(0) over L(levels) - L(0), in single precision.
    float ratioAt(int level) const;

    float m_minLuminance = 0.0f;
    float m_maxLuminance = 0.0f;
    float m_totalJnds = 0.0f;
    float m_jndsPerDdl = 0.0f;
    float m_blackIndex = 0.0f;
    float m_whiteIndex = 0.0f;
    int m_levels = 0;
};
