#include "MfcTestSupport.h"

#include <atomic>
#include <thread>

namespace {

class CTestShape : public CObject {
    DECLARE_DYNCREATE(CTestShape)
public:
    int sides = 3;
};
IMPLEMENT_DYNCREATE(CTestShape, CObject)

class CTestSquare : public CTestShape {
    DECLARE_DYNCREATE(CTestSquare)
public:
    CTestSquare() { sides = 4; }
};
IMPLEMENT_DYNCREATE(CTestSquare, CTestShape)

class CTestAbstractish : public CObject {
    DECLARE_DYNAMIC(CTestAbstractish)
};
IMPLEMENT_DYNAMIC(CTestAbstractish, CObject)

// Counts its destructions, to see who frees an exception.
class CCountedException : public CException {
public:
    static int destroyed;
    ~CCountedException() override { ++destroyed; }
};
int CCountedException::destroyed = 0;

} // namespace

TEST(CRuntimeClass, NamesBasesAndCreation) {
    CTestSquare square;
    EXPECT_STREQ("CTestSquare", square.GetRuntimeClass()->m_lpszClassName);
    EXPECT_TRUE(square.IsKindOf(RUNTIME_CLASS(CTestShape)));
    EXPECT_TRUE(square.IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(CTestShape().IsKindOf(RUNTIME_CLASS(CTestSquare)));
    EXPECT_EQ(&square, DYNAMIC_DOWNCAST(CTestShape, &square));
    EXPECT_EQ(nullptr, DYNAMIC_DOWNCAST(CWnd, &square));

    EXPECT_EQ(RUNTIME_CLASS(CTestSquare), CRuntimeClass::FromName("CTestSquare"));
    EXPECT_EQ(RUNTIME_CLASS(CDialog), CRuntimeClass::FromName("CDialog")) << "the layer's own classes";
    EXPECT_EQ(nullptr, CRuntimeClass::FromName("ctestsquare")) << "names are exact";
    EXPECT_EQ(nullptr, CRuntimeClass::FromName("NoSuchClass"));
    EXPECT_EQ(nullptr, CRuntimeClass::FromName(NULL));

    CObject* made = CRuntimeClass::CreateObject("CTestSquare");
    ASSERT_NE(nullptr, made);
    EXPECT_EQ(RUNTIME_CLASS(CTestSquare), made->GetRuntimeClass());
    EXPECT_EQ(4, static_cast<CTestSquare*>(made)->sides);
    delete made;

    EXPECT_EQ(nullptr, CRuntimeClass::CreateObject("CTestAbstractish")) << "not dynamically creatable";
    EXPECT_STREQ("CTestAbstractish", CTestAbstractish().GetRuntimeClass()->m_lpszClassName);
    EXPECT_EQ(nullptr, CRuntimeClass::CreateObject("NoSuchClass"));
    CObject* wnd = RUNTIME_CLASS(CWnd)->CreateObject();
    EXPECT_TRUE(wnd != nullptr && wnd->IsKindOf(RUNTIME_CLASS(CCmdTarget)));
    delete wnd;
}

TEST(Exceptions, CatchBlocksFreeWhatTheyCaught) {
    CCountedException::destroyed = 0;
    bool caught = false;
    TRY {
        throw new CCountedException;
    }
    CATCH(CCountedException, e) {
        caught = e != nullptr;
        EXPECT_EQ(0, CCountedException::destroyed) << "alive inside the block";
    }
    END_CATCH
    EXPECT_TRUE(caught);
    EXPECT_EQ(1, CCountedException::destroyed);

    // The first matching block takes it.
    int which = 0;
    TRY {
        AfxThrowResourceException();
    }
    CATCH(CMemoryException, e) {
        which = 1;
    }
    AND_CATCH(CResourceException, e) {
        which = e->IsKindOf(RUNTIME_CLASS(CResourceException)) ? 2 : -2;
    }
    AND_CATCH_ALL(e) {
        which = 3;
    }
    END_CATCH_ALL
    EXPECT_EQ(2, which);
}

TEST(Exceptions, ThrowLastPassesTheSameObjectOnAndItIsFreedOnce) {
    CCountedException::destroyed = 0;
    CException* inner = nullptr;
    CException* outer = nullptr;
    TRY{TRY{throw new CCountedException;
}
CATCH_ALL(e) {
    inner = e;
    THROW_LAST();
}
END_CATCH_ALL
}
CATCH_ALL(e) {
    outer = e;
}
END_CATCH_ALL
EXPECT_EQ(inner, outer);
EXPECT_EQ(1, CCountedException::destroyed);
}

TEST(Exceptions, TheMemoryExceptionIsStaticAndMessagesAreText) {
    CMemoryException* first = nullptr;
    CMemoryException* second = nullptr;
    try {
        AfxThrowMemoryException();
    } catch (CMemoryException* e) {
        first = e;
        e->Delete();
    }
    try {
        AfxThrowMemoryException();
    } catch (CMemoryException* e) {
        second = e;
        e->Delete();
    }
    EXPECT_EQ(first, second) << "Delete leaves the static object alone";

    char text[64];
    UINT help = 99;
    CResourceException resource;
    EXPECT_TRUE(resource.GetErrorMessage(text, sizeof text, &help));
    EXPECT_GT(strlen(text), 0u);
    EXPECT_EQ(0u, help);
    EXPECT_TRUE(resource.GetErrorMessage(text, 5));
    EXPECT_EQ(4u, strlen(text)) << "cut to the buffer";
    EXPECT_FALSE(resource.GetErrorMessage(NULL, 0));

    MessageBoxLog::Reset();
    resource.ReportError(MB_ICONSTOP);
    EXPECT_EQ(1, MessageBoxLog::calls);
    EXPECT_EQ(static_cast<UINT>(MB_ICONSTOP), MessageBoxLog::type);
}

TEST(CCriticalSection, IsRecursiveAndExcludesOtherThreads) {
    CCriticalSection section;
    ASSERT_TRUE(section.Lock());
    ASSERT_TRUE(section.Lock()) << "recursive on its own thread";

    std::atomic<int> otherGot{-1};
    std::thread([&] { otherGot = section.Lock(0) ? 1 : 0; }).join();
    EXPECT_EQ(0, otherGot.load());

    section.Unlock();
    std::thread([&] { otherGot = section.Lock(0) ? 1 : 0; }).join();
    EXPECT_EQ(0, otherGot.load()) << "still held once";

    section.Unlock();
    std::thread([&] {
        otherGot = section.Lock(0) ? 1 : 0;
        if (otherGot) section.Unlock();
    }).join();
    EXPECT_EQ(1, otherGot.load());
}

TEST(CSingleLock, HoldsForItsScope) {
    CCriticalSection section;
    std::atomic<int> otherGot{-1};
    {
        CSingleLock lock(&section, TRUE);
        EXPECT_TRUE(lock.IsLocked());
        EXPECT_TRUE(lock.Lock()) << "locking twice holds it once";
        std::thread([&] { otherGot = section.Lock(0) ? 1 : 0; }).join();
        EXPECT_EQ(0, otherGot.load());
    }
    std::thread([&] {
        otherGot = section.Lock(0) ? 1 : 0;
        if (otherGot) section.Unlock();
    }).join();
    EXPECT_EQ(1, otherGot.load()) << "released on leaving the scope";

    CSingleLock manual(&section);
    EXPECT_FALSE(manual.IsLocked());
    EXPECT_TRUE(manual.Lock());
    EXPECT_TRUE(manual.Unlock());
    EXPECT_FALSE(manual.IsLocked());
    CSingleLock none(NULL, TRUE);
    EXPECT_FALSE(none.IsLocked());
}
