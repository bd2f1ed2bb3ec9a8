/*
 * Defines the shared controller pointer, null until start-up code sets it.
 */
#include "services/master_control_services.h"

MasterControlServices *pMasterControl = nullptr;
