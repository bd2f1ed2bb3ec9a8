#include "app/master_control.h"

MasterControl *pMasterControl = nullptr;

MasterControl::MasterControl(QObject *parent)
    : QObject(parent)
{ }

MasterControl::~MasterControl() = default;
