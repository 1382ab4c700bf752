/*
 * Names the numbers by which the form dialog's controls are addressed, so that code can press or
 * fill a control without knowing its number. The constants are grouped by what they serve on the
 * dialog, so their numbers do not run in order. Each number occurs once here and has to stay
 * unique, since it alone tells the controls apart.
 */
#pragma once

#include "form/form_model.h"

// The form dialog's controls by identifier: captions from 100, edits from
// 200, buttons from 301, check box and scroll bar from 401.

namespace orv::FormControl {

// The page and label settings.
constexpr int Title = 100;
constexpr int CalibrationXCaption = 101;
constexpr int CalibrationYCaption = 102;
constexpr int StartXCaption = 103;
constexpr int StartYCaption = 104;
constexpr int LineSpacingCaption = 105;
constexpr int LineSpacingUnit = 106;
constexpr int LabelHeading = 107;
constexpr int LabelWidthCaption = 108;
constexpr int LabelHeightCaption = 109;
constexpr int CountAcrossCaption = 110;
constexpr int CountDownCaption = 111;
constexpr int GapAcrossCaption = 112;
constexpr int GapDownCaption = 113;
constexpr int CalibrationXUnit = 114;
constexpr int CalibrationYUnit = 115;
constexpr int StartXUnit = 116;
constexpr int StartYUnit = 117;
constexpr int LabelWidthUnit = 118;
constexpr int LabelHeightUnit = 119;
constexpr int CountAcrossUnit = 120;
constexpr int CountDownUnit = 121;
constexpr int GapAcrossUnit = 122;
constexpr int GapDownUnit = 123;
constexpr int SettingsFrame = 124;
constexpr int LabelFrame = 125;
// The edit of setting n (FormSetting 1..11).
constexpr int settingEdit(int setting) { return 200 + setting; }
// Settings 1 to 11 have edits, which settingEdit places at 201 to 211. A twelfth would land on
// 212, the number of Designation.
constexpr int EditedSettingCount = FormSetting::GapDown;
constexpr int ListOutput = 401;
constexpr int CalibrationCorner = 307;
// "Vorlage...": the list of label sheets.
constexpr int SheetChoice = 311;

// The current field slot.
constexpr int SlotHeading = 126;
constexpr int SlotNumberCaption = 127;
constexpr int SlotNumber = 128;
constexpr int FieldTypeCaption = 139;
// Inside this namespace the name hides the enum of the same name; code here that means the type
// has to write orv::FieldType.
constexpr int FieldType = 136;
constexpr int FieldScrollBar = 402;
constexpr int DesignationCaption = 129;
constexpr int Designation = 212;
constexpr int PosXCaption = 130;
constexpr int PosYCaption = 131;
constexpr int PosX = 213;
constexpr int PosY = 214;
constexpr int RepeatAcrossCaption = 132;
constexpr int RepeatDownCaption = 133;
constexpr int RepeatAcross = 215;
constexpr int RepeatDown = 216;
constexpr int RepeatGapXCaption = 134;
constexpr int RepeatGapYCaption = 135;
constexpr int RepeatGapX = 217;
constexpr int RepeatGapY = 218;
// The three alignments are not consecutive, 145, 146 and then 152, so they cannot be reached by
// adding to the first.
constexpr int AlignLeft = 145;
constexpr int AlignRight = 146;
constexpr int AlignCentred = 152;
constexpr int PrintOnce = 153;
// The captions of the four parameters change with the slot's type.
constexpr int Param1Caption = 138;
// The parameter edits are 219, 221, 222 and 223, because 220 is Angle; their captions jump
// likewise from 138 to 166. Use the names rather than computing a number from the parameter's
// index.
constexpr int Param1 = 219;
constexpr int Param2Caption = 166;
constexpr int Param2 = 221;
constexpr int Param3Caption = 167;
constexpr int Param3 = 222;
constexpr int Param4Caption = 168;
constexpr int Param4 = 223;
constexpr int AngleCaption = 137;
constexpr int Angle = 220;
constexpr int Font = 308;
constexpr int SlotFrame = 140;
constexpr int FontFamilyCaption = 160;
constexpr int FontSizeCaption = 161;
constexpr int FontStyleCaption = 162;
constexpr int FontName = 163;
constexpr int FontSize = 164;
constexpr int FontStyle = 165;

// The numbers 307, 308 and 311 are missing from this block because the corner, font and sheet
// buttons above hold them; the first number free after these is 312.
constexpr int Load = 301;
constexpr int Save = 302;
constexpr int Print = 303;
constexpr int Preview = 304;
constexpr int FormInfo = 309;
constexpr int Place = 310;
// These two name the buttons that lead to the other dialogs, not the dialogs themselves, which
// have numbers of their own such as ArticleDialogNumber.
constexpr int ArticleDialog = 305;
constexpr int DataDialog = 306;

}  // namespace orv::FormControl
