// Dialog template 175: the settings dialog (font 宋体 9, 169 x 94 dialog units, no
// title text in the template).
#pragma once

#include "platform/tablehost/DialogTemplate.h"
#include "resources/resource.h"

inline constexpr DialogControl kDialog175Controls[] = {
    {DialogControl::DefPushButton, IDOK, "确定", 26, 75, 46, 13, 0},
    {DialogControl::PushButton, IDCANCEL, "取消", 95, 75, 46, 13, 0},
    {DialogControl::AutoCheckBox, IDC_ENABLE_SOUND, "允许声音效果", 79, 36, 64, 10, 0},
    {DialogControl::AutoCheckBox, IDC_ENABLE_LOOKON, "允许旁观", 79, 48, 48, 10, 0},
    {DialogControl::GroupBox, -1, "常规配置", 17, 24, 134, 36, 0},
    {DialogControl::Icon, -1, nullptr, 32, 35, 0, 0, IDI_GAME_ICON},
};

inline constexpr DialogTemplate kDialog175 = {
    IDD_GAME_OPTION, "宋体", 9, 169, 94, nullptr, kDialog175Controls,
    static_cast<int>(sizeof(kDialog175Controls) / sizeof(kDialog175Controls[0])),
};
