#include "gameplay/OptionComponent.h"

GameComponent* OptionComponent::Create(GameObject* newOwner) { return CreateWithType(newOwner, 0); }

GameComponent* OptionComponent::CreateWithType(GameObject* newOwner, std::int32_t newMenuType) {
  auto* component = new OptionComponent();
  component->owner = newOwner;
  component->menuType = newMenuType;
  return component;
}

GameComponent* OptionComponent::CreateFromLevel(GameObject* newOwner, LevelFields& /*fields*/) {
  return Create(newOwner);
}

void OptionComponent::WriteLevelFields(JsonSerializer& /*out*/) {}

void OptionComponent::Initialize() {}

Message* OptionComponent::HandleMessage(Message* message) { return message; }

void OptionComponent::Update(float /*dt*/) {}

bool OptionComponent::Activate() { return false; }

bool OptionComponent::IsItem(std::int32_t /*menuType*/) { return true; }
