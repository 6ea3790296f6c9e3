// Profile, tables and progression: how a soft-currency purchase answers the button that asked
// for it; every purchase answers exactly once, before it returns.
#pragma once

class IPurchase {
 public:
  virtual ~IPurchase() = default;
  virtual void PurchaseFailure() = 0;
  virtual void PurchaseSuccess() = 0;
};
