// The application framework in one include.
#pragma once

#include "platform/afx/AfxTypes.h"
#include "platform/afx/CString.h"
#include "platform/afx/CPoint.h"
#include "platform/afx/CSize.h"
#include "platform/afx/CRect.h"
#include "platform/afx/AfxMessageMap.h"
#include "platform/afx/CCmdTarget.h"
#include "platform/afx/CWnd.h"
#include "platform/afx/CWinApp.h"
#include "platform/afx/CDataExchange.h"
#include "platform/afx/CDialog.h"
