#include "machines/CashRegister.h"
#include "tests/puzzles/Yard.h"

namespace {

class Till : public Yard {
 protected:
  Till() {
    package->Sfx_CashRegisterOpen = Clip("till");
    const Ref<Node> node = Asleep("Till");
    register_ = node->AddComponent<CashRegister>([&](CashRegister& made) {
      made.TappableObject.Enabled = true;
      made.CashArea = AreaOn(node, {-1, 0}, {2, 1});
    });
    node->SetActive(true);
    Frame::Step();
  }

  Ref<CashRegister> register_;
};

TEST_F(Till, APaymentOpensTheDrawerWithTheSharedRingAndAgainWhenItIsOpen) {
  register_->EatCash();
  EXPECT_TRUE(register_->TappableObject.IsOn());
  register_->EatCash();
  EXPECT_TRUE(register_->TappableObject.IsOn());
  EXPECT_EQ(sounds->Heard(), "till till");
}

// The till is rung after the coin has begun its flight into it, and before the coin itself goes: a payment that
// failed there would leave the coin behind as well as in the till.
TEST_F(Till, WithoutTheSharedSoundsAPaymentIsTakenSilently) {
  DestroyNow(package->node());
  const LogCapture log;
  register_->EatCash();
  EXPECT_TRUE(register_->TappableObject.IsOn());
  EXPECT_EQ(sounds->Heard(), "");
  EXPECT_TRUE(log.Contains("not included in this scene"));
}

}  // namespace
