#include "Bytes.h"
