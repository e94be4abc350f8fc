/*
 * Converts between GBK and wide text through GbkText; a null pointer gives an empty text.
 */
#include "platform/afx/CStringW.h"

#include "platform/afx/GbkText.h"

CStringW::CStringW(const char* gbk) : m_text(afx::GbkToWide(gbk ? gbk : "")) {}

CStringW::CStringW(const CString& gbk) : m_text(afx::GbkToWide(gbk.str())) {}

CString CStringW::ToGbk() const
{
    return CString(afx::WideToGbk(m_text));
}
