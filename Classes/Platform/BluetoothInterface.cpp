/*
 * Creates the single BluetoothInterface on first request; after a purge the next getInstance()
 * builds a new one with default state.
 */
#include "Platform/BluetoothInterface.h"

namespace {
BluetoothInterface* s_instance = nullptr;
}

BluetoothInterface* BluetoothInterface::getInstance() {
    if (!s_instance) s_instance = new BluetoothInterface;
    return s_instance;
}

void BluetoothInterface::purgeInstance() {
    delete s_instance;
    s_instance = nullptr;
}

void BluetoothInterface::initBluetooth() { m_initialized = true; }
