/*
 * Defines the one process-wide list of slow-device reports, which starts empty.
 */
#include "services/hardwareproblems.h"

QStringList g_HardwareProblems;
