// The application framework in one include.
#pragma once

#include "platform/afx/AfxTypes.h"
#include "platform/afx/CString.h"
#include "platform/afx/CPoint.h"
#include "platform/afx/CSize.h"
#include "platform/afx/CRect.h"
