<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="zh_CN">
<context>
    <name>UserPassWordView</name>
    <message>
        <source>输入密码：</source>
        <translation>password:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Login</translation>
    </message>
</context>
<context>
    <name>ChangePassWordView</name>
    <message>
        <source>源密码：</source>
        <translation>Old PassWord:</translation>
    </message>
    <message>
        <source>新密码：</source>
        <translation>New PassWord:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Login</translation>
    </message>
</context>
<context>
    <name>SettingView</name>
    <message>
        <source>当前设备ID设置：</source>
        <translation>Device ID Setting:</translation>
    </message>
    <message>
        <source>面板第一行：</source>
        <translation>Pane One Line:</translation>
    </message>
    <message>
        <source>面板第二行：</source>
        <translation>Pane Two Line:</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Modify</translation>
    </message>
</context>
<context>
    <name>QLabel</name>
    <message>
        <source>输入密码：</source>
        <translation>password:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>密码输入错误，请重新输入！</source>
        <translation>Your password is incorrect. Please re-enter it!</translation>
    </message>
    <message>
        <source>已解锁界面！</source>
        <translation>Unlocked interface!</translation>
    </message>
    <message>
        <source>已锁定界面！</source>
        <translation>Locked interface!</translation>
    </message>
    <message>
        <source>源密码：</source>
        <translation>Old PassWord:</translation>
    </message>
    <message>
        <source>新密码：</source>
        <translation>New PassWord:</translation>
    </message>
    <message>
        <source>源密码输入错误，请重新输入！</source>
        <translation>Your passwords do not match. Please re-enter the password! </translation>
    </message>
    <message>
        <source>源密码输入正确！</source>
        <translation>The source password is correct!</translation>
    </message>
    <message>
        <source>密码修改成功！</source>
        <translation>Password changed successfully!</translation>
    </message>
    <message>
        <source>新密码必须为六位数字！</source>
        <translation>The new password must be six digits!</translation>
    </message>
    <message>
        <source>型号：</source>
        <translation>model:</translation>
    </message>
    <message>
        <source>版本：</source>
        <translation>versions:</translation>
    </message>
    <message>
        <source>日期：</source>
        <translation>date:</translation>
    </message>
    <message>
        <source>参数设置</source>
        <translation>System Setting</translation>
    </message>
    <message>
        <source>当前设备ID设置：</source>
        <translation>Device ID Setting:</translation>
    </message>
    <message>
        <source>面板第一行：</source>
        <translation>Pane One Line:</translation>
    </message>
    <message>
        <source>面板第二行：</source>
        <translation>Pane Two Line:</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>连接类型：</source>
        <translation>Com:</translation>
    </message>
    <message>
        <source>设备ID：</source>
        <translation>Com:</translation>
    </message>
    <message>
        <source>数目</source>
        <translation>Number:</translation>
    </message>
    <message>
        <source>隐藏</source>
        <translation>Hint</translation>
    </message>
</context>
</TS>
