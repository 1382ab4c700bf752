#pragma once

#include "ledger/ledger.h"

// The article dialog's controls by identifier: captions from 100, edits from
// 201, buttons from 301, scroll bars from 401. Captions are never addressed;
// two pairs of them share an identifier.

namespace orv::ArticleControl {

// The article half.
constexpr int ArticleHeading = 100;
constexpr int ArticleNumber = 126;
// The edit of article field k (ArticleField 1..11).
constexpr int articleEdit(int field) { return 200 + field; }
constexpr int ArticleEditCount = ArticleField::AddArticle2;
constexpr int ArticleNumberCaption = 102;
constexpr int ArticleNameCaption = 103;
constexpr int UnitPriceCaption = 122;
constexpr int ThresholdCaption = 104;
constexpr int StockCaption = 105;
constexpr int AddAccountCaption = 106;
constexpr int SubAccountCaption = 107;
constexpr int AddArticleCaption = 109;
// The edit of article-line layout field k (ArticleLayoutField 1..6).
constexpr int layoutEdit(int field) { return articleEdit(ArticleEditCount) + field; }
constexpr int LayoutEditCount = ArticleLayoutField::LineSpacingY;
constexpr int QuantityXCaption = 108;
constexpr int UnitPriceXCaption = 121;
constexpr int NumberXCaption = 124;
constexpr int NameXCaption = 113;
constexpr int TotalXCaption = 114;
constexpr int LineSpacingYCaption = 125;
constexpr int ArticleScrollBar = 401;
constexpr int ArticleFrame = 110;

// The account half.
constexpr int AccountHeading = 101;
constexpr int AccountNumber = 127;
// The edit of account field k (AccountField 1..13).
constexpr int accountEdit(int field) { return 220 + field; }
constexpr int AccountEditCount = AccountField::NewBalance;
constexpr int AccountNumberCaption = 111;
constexpr int AccountNameCaption = 112;
constexpr int BalanceCaption = NameXCaption;
constexpr int AddFromCaption = TotalXCaption;
constexpr int UnitCaption = 118;
constexpr int SubtractFromCaption = 115;
constexpr int NewBalanceCaption = 117;
constexpr int AccountScrollBar = 402;
constexpr int AccountFrame = 116;

constexpr int Journal = 153;
constexpr int JournalKeyCaption = 123;
constexpr int JournalKey = 241;

constexpr int Load = 301;
constexpr int Save = 302;
constexpr int Print = 303;
constexpr int FormDialog = 304;

}  // namespace orv::ArticleControl
