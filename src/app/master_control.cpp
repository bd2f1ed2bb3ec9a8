#include "app/master_control.h"

MasterControl::MasterControl(QObject *parent)
    : QObject(parent)
{ }

MasterControl::~MasterControl() = default;
