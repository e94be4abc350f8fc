// The frame library in one include.
#pragma once

#include "platform/afx/afx.h"
#include "platform/afx/CDialog.h"
#include "platform/afx/CWinApp.h"
#include "platform/afx/CWnd.h"

#include "platform/tablehost/IAnimationSink.h"
#include "platform/tablehost/IBtnDrawSink.h"
#include "platform/tablehost/IGameChannel.h"
#include "platform/tablehost/IPngBtnSink.h"
#include "platform/tablehost/ISplitterSink.h"
#include "platform/tablehost/ITablehostView.h"
#include "platform/tablehost/IUnknownEx.h"
#include "platform/tablehost/tagServerAttribute.h"
#include "platform/tablehost/tagUserData.h"

#include "platform/tablehost/render/ZuvHgeFont.h"
#include "platform/tablehost/render/ZuvHgeImage.h"

#include "platform/tablehost/ZuvHgeAnimation.h"
#include "platform/tablehost/ZuvHgeButton.h"
#include "platform/tablehost/ZuvHgeContainer.h"
#include "platform/tablehost/ZuvHgeEdit.h"
#include "platform/tablehost/ZuvHgeScrollArea.h"
#include "platform/tablehost/ZuvHgeTextBox.h"
#include "platform/tablehost/ZuvHgeWindow.h"

#include "platform/tablehost/CBankView.h"
#include "platform/tablehost/CChatWiew.h"
#include "platform/tablehost/CGlobalUnits.h"
#include "platform/tablehost/CQuickChatWiew.h"
#include "platform/tablehost/CTablehostApp.h"
#include "platform/tablehost/CTablehostDlg.h"
#include "platform/tablehost/CTablehostView.h"
#include "platform/tablehost/CZuvTablehostView.h"
