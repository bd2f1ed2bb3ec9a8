#pragma once

// A calibration engine whose jobs a test writes: each begin() runs the
// script on the engine's thread, which asks for patches through the real
// handshake, emits the engine's signals and ends the job as the test wants.
// Installed as the calibration window's engine factory for the test's scope,
// it lets window tests run without monitor or sensor. Links
// lumenvale_ui_calibration.

#include "measure/calibration/calibrate_thread.h"
#include "ui/calibration/lw_calibrate_dialog.h"

#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>

#include <functional>
#include <memory>

// The operations an engine was begun with, in order; kept beyond the engine
// (the window deletes its engine).
class EngineLog
{
public:
    void append(unsigned int operation)
    {
        QMutexLocker lock(&m_lock);
        m_operations.append(operation);
    }
    QList<unsigned int> operations() const
    {
        QMutexLocker lock(&m_lock);
        return m_operations;
    }

private:
    mutable QMutex m_lock;
    QList<unsigned int> m_operations;
};

class ScriptedEngine : public CalibrateThread
{
public:
    using Script = std::function<void(ScriptedEngine &engine, unsigned int operation)>;

    ~ScriptedEngine() override
    {
        // The job ends before the script it runs goes.
        stop();
        wait();
    }

    // The patch handshake, as the engine's own steps use it: 0 once the
    // window answered, -1005 when the job was stopped.
    int askForPatch(const QColor &color) { return showPatch(color); }
    // Returns once the window has stopped the job.
    void waitForStop()
    {
        while (!aborted())
            QThread::msleep(1);
    }
    bool stopRequested() const { return aborted(); }

    Script script;
    std::shared_ptr<EngineLog> log = std::make_shared<EngineLog>();

protected:
    void run() override
    {
        const unsigned int job = operation();
        log->append(job);
        if (script)
            script(*this, job);
    }
};

// Every calibration window made while it lives gets a ScriptedEngine running
// `script`; `last` is the latest one made (valid while its window lives).
class ScriptedEngineFactory
{
public:
    explicit ScriptedEngineFactory(ScriptedEngine::Script script = {})
        : m_script(std::move(script))
    {
        m_previous = LW_Calibrate_Dialog::setEngineFactory(
            [this](const CTargetValue &target, CTargetDisplay *) {
                lastTarget = target;
                auto *engine = new ScriptedEngine;
                engine->script = m_script;
                last = engine;
                lastLog = engine->log;
                ++made;
                return engine;
            });
    }
    ~ScriptedEngineFactory() { (void)LW_Calibrate_Dialog::setEngineFactory(m_previous); }
    ScriptedEngineFactory(const ScriptedEngineFactory &) = delete;
    ScriptedEngineFactory &operator=(const ScriptedEngineFactory &) = delete;

    void setScript(ScriptedEngine::Script script) { m_script = std::move(script); }
    // The operations the latest engine was begun with.
    QList<unsigned int> operations() const
    {
        return lastLog ? lastLog->operations() : QList<unsigned int>();
    }

    ScriptedEngine *last = nullptr;
    // The target the latest engine was made for.
    CTargetValue lastTarget;
    std::shared_ptr<EngineLog> lastLog;
    int made = 0;

private:
    ScriptedEngine::Script m_script;
    LW_Calibrate_Dialog::EngineFactory m_previous;
};
