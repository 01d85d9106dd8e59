#include "gameplay/MenuComponent.h"

GameComponent* MenuComponent::Create(GameObject* newOwner) { return CreateWithType(newOwner, 0); }

GameComponent* MenuComponent::CreateWithType(GameObject* newOwner, std::int32_t newMenuType) {
  auto* component = new MenuComponent();
  component->owner = newOwner;
  component->menuType = newMenuType;
  return component;
}

GameComponent* MenuComponent::CreateFromLevel(GameObject* newOwner, LevelFields& /*fields*/) {
  return Create(newOwner);
}

void MenuComponent::WriteLevelFields(JsonSerializer& /*out*/) {}

void MenuComponent::Initialize() {}

Message* MenuComponent::HandleMessage(Message* message) { return message; }

void MenuComponent::Update(float /*dt*/) {}

bool MenuComponent::Activate() { return false; }

bool MenuComponent::IsItem(std::int32_t /*menuType*/) { return true; }
