/*
 * Getters read the public pointers at each call, so a test can set or swap a model after
 * construction and code going through pMasterControl sees it at once.
 */
#pragma once

// A controller for tests: hands out whatever model objects a test gives it and
// installs itself as pMasterControl for its lifetime.

#include "services/master_control_services.h"

class TestController : public MasterControlServices
{
public:
    TestController()
        : m_previous(pMasterControl)
    {
        pMasterControl = this;
    }
    // Nested controllers must go in reverse order of construction, or the global is left pointing
    // at a destroyed one.
    ~TestController() override { pMasterControl = m_previous; }
    TestController(const TestController &) = delete;
    TestController &operator=(const TestController &) = delete;

    CPreferences *GetPreferences() override { return preferences; }
    CTargetDisplay *GetTargetDisplay() override { return targetDisplay; }
    CMultiMonitor *GetMultiMonitor() override { return multiMonitor; }
    CMonitorTracker *GetMonitorTracker() override { return monitorTracker; }
    CTargetSensor *GetTargetSensor() override { return targetSensor; }
    CTestPatternManager *GetTestPatternManager() override { return testPatternManager; }

    // Not owned: the destructor deletes none of these, and a getter returns null until the test
    // sets its pointer.
    CPreferences *preferences = nullptr;
    CTargetDisplay *targetDisplay = nullptr;
    CMultiMonitor *multiMonitor = nullptr;
    CMonitorTracker *monitorTracker = nullptr;
    CTargetSensor *targetSensor = nullptr;
    CTestPatternManager *testPatternManager = nullptr;

private:
    MasterControlServices *m_previous;
};
